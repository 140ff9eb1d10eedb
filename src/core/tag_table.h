#pragma once
#include "core/text.h"

#include <QString>
#include <map>
#include <vector>

// What a window does for each tag a caller gives it (a picker's caller, an attachment's card, a
// start-window tile, a card's launch, a menu's route). The window that reads the tag owns the table;
// the area that owns the target registers its entry from program/ at start-up, so the writer never
// needs to know the target. Tags are compared after trimming, case-sensitive; a tag nobody
// registered finds nothing.
class TagTableBase {
public:
    TagTableBase() { all().push_back(this); }
    virtual ~TagTableBase() { std::erase(all(), this); }
    TagTableBase(const TagTableBase&) = delete;
    TagTableBase& operator=(const TagTableBase&) = delete;

    virtual void clear() = 0;

    // Forgets every registration of every table (tests build and tear down the program repeatedly).
    static void clearAll() {
        for (TagTableBase* table : all())
            table->clear();
    }

private:
    static std::vector<TagTableBase*>& all() {
        static std::vector<TagTableBase*> tables;
        return tables;
    }
};

template <typename Action> class TagTable : public TagTableBase {
public:
    void add(const QString& tag, Action action) { m_actions[tag] = std::move(action); }
    const Action* find(const QString& tag) const {
        const auto it = m_actions.find(trimText(tag));
        return it == m_actions.end() ? nullptr : &it->second;
    }
    void clear() override { m_actions.clear(); }

private:
    std::map<QString, Action> m_actions;
};
