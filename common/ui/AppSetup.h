#pragma once

class Dialogs;
class QApplication;
class QColor;

namespace AppSetup {
// Makes "Tahoma" resolve (the compatible font ships outside fontconfig's folders).
void registerTahoma();
// Qt's own texts (standard buttons, file dialogs) in Polish.
void installPolishTranslation(QApplication &app);
// Makes the product's working folder current (the player's own one for an installed product);
// false, after telling the player, when there is none and the program must end.
bool enterProductFolder(Dialogs &dialogs);
}

namespace Colors {
QColor skyBlue();      // the windows' background
QColor moneyGreen();   // selected rows, gauges
QColor hotLight();     // the system's hot-track colour
}
