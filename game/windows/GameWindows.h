#pragma once

namespace Game {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm6;
class TForm7;
class TForm8;
class TForm9;
class TForm10;
class TForm11;
class TForm12;
class TForm13;

// Every window of the game, created once at start-up in this order and kept until the end.
// Windows reach each other through it; a pointer is set as soon as its window exists.
struct GameWindows
{
    TForm1 *form1 = nullptr;   // main window
    TForm2 *form2 = nullptr;   // category choice
    TForm3 *form3 = nullptr;   // your category
    TForm4 *form4 = nullptr;   // stake
    TForm6 *form6 = nullptr;   // best results
    TForm7 *form7 = nullptr;   // player name
    TForm8 *form8 = nullptr;   // about
    TForm9 *form9 = nullptr;   // settings
    TForm10 *form10 = nullptr; // newer version
    TForm11 *form11 = nullptr; // keyboard shortcuts
    TForm12 *form12 = nullptr; // splash
    TForm13 *form13 = nullptr; // tip of the day
};

} // namespace Game
