// The rows of an adapter's contract table: every case once for each kind of
// port (the tests' fake, the real adapter), so both answer the same steps.
#pragma once

#include <QStringList>
#include <QTest>

#include <initializer_list>

struct ContractCase
{
    const char *name;
    QStringList steps;
    QStringList answers;
};

// Adds the columns "kind", "steps" and "answers" and one row per kind and case.
inline void addContractRows(std::initializer_list<const char *> kinds, std::initializer_list<ContractCase> cases)
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("answers");
    for (const char *kind : kinds)
        for (const ContractCase &c : cases)
            QTest::addRow("%s: %s", kind, c.name) << QString::fromLatin1(kind) << c.steps << c.answers;
}
