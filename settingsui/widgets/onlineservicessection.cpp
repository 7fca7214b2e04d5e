/*
 * Builds a column with an introduction and, for each entry of OnlineServices::all(), a checkbox
 * with the service's address under it. Each checkbox starts from OnlineServices::isOn and hands
 * every toggle to setOn. The widget keeps no pointers to these rows: the constructor names them
 * through childName, and the two lookups find them again by the same names.
 */
#include "onlineservicessection.h"

#include "loc.h"

#include <QCheckBox>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// The prefix keeps a service's checkbox and address label apart, since both names end with the
// same switch key.
QString childName(const char *kind, OnlineService service)
{
    return QString::fromLatin1(kind) + OnlineServices::switchKey(service);
}

} // namespace

OnlineServicesSection::OnlineServicesSection(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("onlineServices"));
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(2);
    auto *intro = new QLabel(Loc::t(QStringLiteral("Ces services reçoivent le mot, le nom ou le texte qu'Orlyn leur "
                                                   "demande. Décoche un service : Orlyn ne lui envoie plus rien.")),
                             this);
    intro->setWordWrap(true);
    intro->setEnabled(false);
    column->addWidget(intro);
    for (const OnlineServices::Info &info : OnlineServices::all()) {
        auto *on = new QCheckBox(Loc::t(info.label), this);
        on->setObjectName(childName("switch:", info.service));
        // Set before the connection below, so that filling in the stored state does not write it
        // back.
        on->setChecked(OnlineServices::isOn(info.service));
        connect(on, &QCheckBox::toggled, this,
                [service = info.service](bool checked) { OnlineServices::setOn(service, checked); });
        column->addSpacing(4);
        column->addWidget(on);
        const QString address = OnlineServices::address(info.service);
        // The address is the user's own text: shown as typed, never as markup.
        auto *line = new QLabel(address.isEmpty() ? Loc::t(QStringLiteral("Aucune adresse : rien n'est envoyé"))
                                                  : address,
                                this);
        line->setObjectName(childName("address:", info.service));
        line->setTextFormat(Qt::PlainText);
        line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        line->setWordWrap(true);
        line->setEnabled(false);
        line->setContentsMargins(24, 0, 0, 0);
        column->addWidget(line);
    }
}

QCheckBox *OnlineServicesSection::serviceSwitch(OnlineService service) const
{
    // Null when OnlineServices::all() gave no entry for this service, as no checkbox then carries
    // the name.
    return findChild<QCheckBox *>(childName("switch:", service));
}

QLabel *OnlineServicesSection::addressLine(OnlineService service) const
{
    return findChild<QLabel *>(childName("address:", service));
}
