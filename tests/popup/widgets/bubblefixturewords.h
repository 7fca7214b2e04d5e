/*
 * Builds ready-made lookup results for the Chinese views, so that they can be drawn without a
 * dictionary. The word 图书馆 and its three characters come from separate functions because the view
 * takes them as separate arguments.
 */
#pragma once

// Dictionary entries of the Chinese fixtures (a few real words, with
// shortened glosses).

#include "entry.h"
#include "lookupview.h"

inline LookupView::Words tushuguanWord()
{
    return {{QStringLiteral("图书馆"),
             {{QStringLiteral("圖書館"), QStringLiteral("图书馆"), QStringLiteral("tu2 shu1 guan3"), {"library"}}}}};
}

inline LookupView::Words tushuguanCharacters()
{
    return {
        {QStringLiteral("图"), {{"圖", "图", "tu2", {"diagram", "picture", "to plan"}}}},
        {QStringLiteral("书"), {{"書", "书", "shu1", {"book", "letter", "to write"}}}},
        {QStringLiteral("馆"), {{"館", "馆", "guan3", {"building", "shop", "embassy"}}}},
    };
}

// Three words of the longer sentence the renderings show, in the order they occur there.
inline LookupView::Words sentenceWords()
{
    return {
        {QStringLiteral("今天"), {{"今天", "今天", "jin1 tian1", {"today", "at the present"}}}},
        {QStringLiteral("图书馆"), {{"圖書館", "图书馆", "tu2 shu1 guan3", {"library"}}}},
        {QStringLiteral("看书"), {{"看書", "看书", "kan4 shu1", {"to read", "to study"}}}},
    };
}
