#pragma once
// Busy pointer for the lifetime of one object: the first SetPointer remembers the
// pointer in force, the end of the object puts it back.
#include <optional>

class CMouse {
public:
    // Pointer kinds: 0 default, 11 hourglass (others map to the nearest Qt shape).
    static constexpr int vbDefault = 0;
    static constexpr int vbHourglass = 11;

    CMouse() = default;
    CMouse(const CMouse&) = delete;
    CMouse& operator=(const CMouse&) = delete;
    ~CMouse();

    void SetPointer(int tipo);

    // The screen pointer as the program sees it (for the main window's reset and tests).
    static int PuntatoreCorrente();
    static void ImpostaPuntatore(int tipo);

private:
    std::optional<int> salvato_;
};
