#pragma once
// The state of the Esc key: whether it is held down now. A loop that processes no events
// cannot see a key press, so the state is kept apart and read from any thread: the Qt
// implementation follows the presses and releases of Esc that reach the application (an
// event filter installed at start-up); tests install a scripted double.
namespace Piattaforma {

class ServizioTastoEsc {
public:
    virtual ~ServizioTastoEsc() = default;
    // True while Esc is held down. Callable from any thread.
    virtual bool EscPremuto() const = 0;
};

// The service in use: the one installed, else the Qt one (which reads never-pressed until
// InstallaTastoEscQt has run).
ServizioTastoEsc& TastoEsc();
void ImpostaTastoEsc(ServizioTastoEsc* s);
// Installs the application event filter that follows Esc (once, at start-up, after the
// application object exists).
void InstallaTastoEscQt();

} // namespace Piattaforma
