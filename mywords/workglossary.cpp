/*
 * Holds the one glossary the program shares and puts works and terms in listing order. The holder
 * starts on an empty glossary, and installing null puts an empty one back, so callers get a usable
 * object either way.
 */
#include "workglossary.h"

#include "wordrows.h"

#include <algorithm>

namespace {
std::shared_ptr<WorkGlossary> &current()
{
    static std::shared_ptr<WorkGlossary> g = std::make_shared<NoWorkGlossary>();
    return g;
}

QStringList byCodePoints(QStringList list)
{
    std::sort(list.begin(), list.end(), [](const QString &a, const QString &b) { return compareCodePoints(a, b) < 0; });
    return list;
}
} // namespace

void WorkGlossary::install(std::shared_ptr<WorkGlossary> glossary)
{
    current() = glossary ? std::move(glossary) : std::make_shared<NoWorkGlossary>();
}

std::shared_ptr<WorkGlossary> WorkGlossary::installed()
{
    return current();
}

QStringList WorkGlossary::listedWorks(const QMap<QString, QMap<QString, QString>> &glossary, const QStringList &recent)
{
    // QMap sorts its keys by UTF-16 unit, which places characters beyond U+FFFF before U+E000 to
    // U+FFFF; hence the second sort.
    QStringList works = byCodePoints(glossary.keys());
    for (const QString &r : recent)
        if (!glossary.contains(r) && !works.contains(r))
            works << r;
    return works;
}

int WorkGlossary::termCount(const QMap<QString, QMap<QString, QString>> &glossary)
{
    int n = 0;
    for (const auto &terms : glossary)
        n += int(terms.size());
    return n;
}

QStringList WorkGlossary::terms(const QMap<QString, QString> &workTerms)
{
    return byCodePoints(workTerms.keys());
}
