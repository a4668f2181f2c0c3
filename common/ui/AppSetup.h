#pragma once

class QApplication;
class QColor;

namespace AppSetup {
// Makes "Tahoma" resolve (the compatible font ships outside fontconfig's folders).
void registerTahoma();
// Qt's own texts (standard buttons, file dialogs) in Polish.
void installPolishTranslation(QApplication &app);
}

namespace Colors {
QColor skyBlue();      // the windows' background
QColor moneyGreen();   // selected rows, gauges
QColor hotLight();     // the system's hot-track colour
}
