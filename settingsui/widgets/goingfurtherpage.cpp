/*
 * Lists advice rows in one box, styled by their kind: steps as normal text, the others greyed,
 * credits smaller and selectable. The rows depend on the dictionaries found and on cloud AI being
 * usable, both read once in the constructor, so a later change shows only in a new page.
 */
#include "goingfurtherpage.h"

#include "aiavailability.h"
#include "goingfurther.h"
#include "loc.h"
#include "settings.h"

#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

GoingFurtherPage::GoingFurtherPage(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("goingFurtherPage"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    auto *box = new QGroupBox(Loc::t(QStringLiteral("Aller plus loin")), this);
    auto *rows = new QVBoxLayout(box);
    rows->setSpacing(6);
    const QStringList found = GoingFurther::desktopDictionaries(Settings::shared().snapshot(false).dicts);
    for (const GoingFurther::Row &r : GoingFurther::rows(found, Grammar::canUseCloudAI())) {
        auto *label = new QLabel(r.text, box);
        label->setWordWrap(true);
        // stepTexts() recognises the steps by this property, since each row is a plain QLabel.
        if (r.kind == GoingFurther::Kind::Step) {
            label->setProperty("step", true);
        } else {
            label->setEnabled(false);
            if (r.kind == GoingFurther::Kind::Credits) {
                QFont small = label->font();
                small.setPointSizeF(small.pointSizeF() * 0.85);
                label->setFont(small);
                label->setTextInteractionFlags(Qt::TextSelectableByMouse);
            }
        }
        rows->addWidget(label);
    }
    column->addWidget(box);
    column->addStretch(1);
}

QStringList GoingFurtherPage::stepTexts() const
{
    QStringList out;
    // Children come in creation order, so the texts keep the order of the rows.
    for (const QLabel *l : findChildren<QLabel *>())
        if (l->property("step").toBool())
            out << l->text();
    return out;
}
