/*
 * Shows one greyed, centred word, translated through Loc::t, that fills the place of a tab's view.
 */
#include "placeholdertab.h"

#include "loc.h"

#include <QLabel>
#include <QVBoxLayout>

PlaceholderTab::PlaceholderTab(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    auto *label = new QLabel(Loc::t(QStringLiteral("bientôt")), this);
    label->setAlignment(Qt::AlignCenter);
    label->setEnabled(false);
    layout->addWidget(label);
}
