#pragma once
#include "core/text.h"

#include <QString>
#include <map>

// What a window does for each tag a caller gives it (a picker's caller, an attachment's card, a
// start-window tile, a card's launch). The window that reads the tag owns the table; the area that
// owns the target registers its entry at start-up, so the writer never needs to know the target.
// Tags are compared after trimming, case-sensitive; a tag nobody registered finds nothing.
template <typename Action> class TagTable {
public:
    void add(const QString& tag, Action action) { m_actions[tag] = std::move(action); }
    const Action* find(const QString& tag) const {
        const auto it = m_actions.find(trimText(tag));
        return it == m_actions.end() ? nullptr : &it->second;
    }
    void clear() { m_actions.clear(); }

private:
    std::map<QString, Action> m_actions;
};
