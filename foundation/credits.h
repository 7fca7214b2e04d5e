#pragma once

#include <QList>
#include <QString>

// The outside data sets the dictionaries and reference data rest on. Shown as
// they stand, whatever the interface language.
struct CreditRow
{
    QString source;
    QString licence;
    QString link;
};

const QList<CreditRow> &creditRows();
