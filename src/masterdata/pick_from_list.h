// The course of every lookup: search, let the user choose unless one record settles it, and tell when none does.
#pragma once

#include "platform/ui/window.h"

#include <QString>

#include <type_traits>

// Whether the caller will offer to register a word that matches nothing.
enum class OfferNew { No, Yes };

template <class Choice>
struct PickOutcome {
    Choice choice{};          // empty when nothing was chosen
    bool unknownWord = false; // only with OfferNew::Yes: the caller now asks whether to register it
};

// Shows a pick list or an editor modally, centred under the main window's tool bar.
void showUnderToolBar(ui::Window& window);

void showNothingFound(const QString& title, const QString& word);

// `title` names the records in messages. A List is a window with
//
//     int FindRecords(const QString& word, mode...);   // a word that finds one record makes that the result
//     Choice Result() const;                           // such as std::optional<CodeName>
template <class List, class... Mode>
auto PickFromList(const QString& title, const QString& word, OfferNew offer, const Mode&... mode) {
    List& list = ui::window<List>();
    const int found = list.FindRecords(word, mode...);
    if (found > 1 || word.isEmpty())
        showUnderToolBar(list);
    list.close();

    PickOutcome<std::remove_cvref_t<decltype(list.Result())>> outcome{list.Result()};
    // In a list that opened empty the user may still have searched and chosen.
    if (found > 0 || outcome.choice != decltype(outcome.choice){})
        return outcome;
    if (offer == OfferNew::No)
        showNothingFound(title, word);
    else
        outcome.unknownWord = !word.isEmpty();
    return outcome;
}
