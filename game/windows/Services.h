#pragma once

class Dialogs;
class ModalRunner;
class SoundPlayer;
class Shell;
class Clock;
class Random;
class RegistryStore;

namespace Game {

// The outside world of the game's windows, wired in main and replaced by doubles in tests.
struct Services
{
    Dialogs &dialogs;
    ModalRunner &modal;
    SoundPlayer &sound;
    Shell &shell;
    Clock &clock;
    Random &random;
    RegistryStore &registry;
};

} // namespace Game
