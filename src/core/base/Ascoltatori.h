#pragma once
// A list of listeners told when something changes. Each listener is known by a key (the
// object that joined, usually a window) and leaves by that key. The list may change while
// it is telling its listeners: one that left is not called any more, one that joined is
// called from the next time on.
#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

class Ascoltatori {
public:
    // Adds a listener; a key already present has its call replaced.
    void Aggiungi(const void* chi, std::function<void()> avviso);
    void Rimuovi(const void* chi);
    bool Presente(const void* chi) const;
    std::size_t Numero() const { return voci_.size(); }
    void Avvisa() const;

private:
    struct Voce {
        const void* chi;
        std::shared_ptr<const std::function<void()>> avviso;
    };
    std::vector<Voce> voci_;
};
