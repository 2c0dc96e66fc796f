#include "core/base/Ascoltatori.h"

#include <algorithm>

void Ascoltatori::Aggiungi(const void* chi, std::function<void()> avviso)
{
    auto nuova = std::make_shared<const std::function<void()>>(std::move(avviso));
    for (auto& v : voci_)
        if (v.chi == chi) {
            v.avviso = std::move(nuova);
            return;
        }
    voci_.push_back({chi, std::move(nuova)});
}

void Ascoltatori::Rimuovi(const void* chi)
{
    std::erase_if(voci_, [chi](const Voce& v) { return v.chi == chi; });
}

bool Ascoltatori::Presente(const void* chi) const
{
    return std::any_of(voci_.begin(), voci_.end(), [chi](const Voce& v) { return v.chi == chi; });
}

void Ascoltatori::Avvisa() const
{
    // The listeners of this moment; each is called only while it is still in the list,
    // and its call is kept alive by the copy even if it removes itself.
    const std::vector<Voce> adesso = voci_;
    for (const auto& v : adesso) {
        const bool ancora = std::any_of(voci_.begin(), voci_.end(),
                                        [&v](const Voce& w) { return w.chi == v.chi && w.avviso == v.avviso; });
        if (ancora && *v.avviso) (*v.avviso)();
    }
}
