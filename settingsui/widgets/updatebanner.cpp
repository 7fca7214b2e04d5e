#include "updatebanner.h"

#include "loc.h"
#include "updater.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

UpdateBanner::UpdateBanner(const Updater &updater, QWidget *parent)
    : QFrame(parent), m_updater(updater), m_headline(new QLabel(this)), m_detail(new QLabel(this)),
      m_install(new QPushButton(Loc::t(QStringLiteral("Mettre à jour maintenant")), this))
{
    setObjectName(QStringLiteral("updateBanner"));
    // Orange tint and outline, readable on light and dark palettes alike.
    setStyleSheet(QStringLiteral("#updateBanner { background: rgba(255, 149, 0, 38); border: 1px solid rgba(255, "
                                 "149, 0, 153); border-radius: 10px; }"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(10, 10, 10, 10);
    row->setSpacing(12);
    auto *icon = new QLabel(this);
    icon->setPixmap(QIcon::fromTheme(QStringLiteral("software-update-available"),
                                     style()->standardIcon(QStyle::SP_ArrowDown))
                        .pixmap(28, 28));
    row->addWidget(icon);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    QFont bold = m_headline->font();
    bold.setBold(true);
    m_headline->setFont(bold);
    m_detail->setEnabled(false);
    m_detail->setWordWrap(true);
    texts->addWidget(m_headline);
    texts->addWidget(m_detail);
    row->addLayout(texts, 1);
    // Shows the update folder, as the menu entry does; the user runs what is
    // in it, the program never does.
    connect(m_install, &QPushButton::clicked, this, [this] { m_updater.install(); });
    row->addWidget(m_install);
    refresh();
}

void UpdateBanner::refresh()
{
    m_headline->setText(Loc::t(QStringLiteral("Nouvelle version disponible")) + QStringLiteral(" : ")
                        + QString::number(m_updater.folderBuild().value_or(0)));
    // The button only shows the folder: no line promises an install that
    // runs by itself.
    m_detail->setText(Loc::t(QStringLiteral("installée")) + QStringLiteral(" : ")
                      + QString::number(m_updater.currentBuild()));
}

QString UpdateBanner::headline() const
{
    return m_headline->text();
}
