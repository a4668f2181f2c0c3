#pragma once

class Dialogs;
class QApplication;
class QColor;

namespace AppSetup {
// Makes "Tahoma" resolve (the compatible font ships outside fontconfig's folders).
void registerTahoma();
// Registers it and makes it every window's, message box's and hint's face (11 px, the
// windows' usual text size).
void useTahoma();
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
