/*
 * Ties a text field, a busy bar and a menu to one `ModelFieldModel`, which holds the chosen model
 * name and the loaded list. Typing and menu choices both go to `setModel`, and `modelChanged`
 * brings the value back to the field. The menu keeps no state: `fillMenu` rebuilds it from the
 * model before each opening.
 */
#include "modelfield.h"

#include "loc.h"
#include "modelfieldmodel.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QProgressBar>
#include <QToolButton>

ModelField::ModelField(AIProvider provider, QWidget *parent)
    : QWidget(parent), m_model(new ModelFieldModel(provider, this)), m_field(new QLineEdit(this)),
      m_busy(new QProgressBar(this)), m_button(new QToolButton(this))
{
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);

    m_field->setPlaceholderText(Loc::t(QStringLiteral("Modèle")));
    m_field->setText(m_model->model());
    // `textEdited` fires for the user's typing only, so the `setText` below does not come back
    // here as an edit.
    connect(m_field, &QLineEdit::textEdited, m_model, &ModelFieldModel::setModel);
    connect(m_model, &ModelFieldModel::modelChanged, this, [this] {
        // Writing the same text again would move the cursor to the end while the user types in the
        // middle.
        if (m_field->text() != m_model->model())
            m_field->setText(m_model->model());
    });
    row->addWidget(m_field, 1);

    m_busy->setRange(0, 0); // indeterminate
    m_busy->setTextVisible(false);
    m_busy->setMaximumWidth(40);
    m_busy->setVisible(false);
    connect(m_model, &ModelFieldModel::loadingChanged, this, [this] { m_busy->setVisible(m_model->loading()); });
    row->addWidget(m_busy);

    m_button->setText(Loc::t(QStringLiteral("Modèles")));
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setFixedWidth(120);
    auto *menu = new QMenu(m_button);
    connect(menu, &QMenu::aboutToShow, this, &ModelField::fillMenu);
    m_button->setMenu(menu);
    row->addWidget(m_button);
    // Gives `menu()` its entries before the first opening.
    fillMenu();
}

QMenu *ModelField::menu() const
{
    return m_button->menu();
}

void ModelField::fillMenu()
{
    QMenu *m = menu();
    m->clear();
    // Stays first and available even with an empty list, since it is what loads one.
    m->addAction(m_model->loadTitle(), m_model, &ModelFieldModel::loadList);
    const QStringList titles = m_model->itemTitles();
    const QStringList ids = m_model->list();
    if (ids.isEmpty())
        return;
    m->addSeparator();
    for (qsizetype i = 0; i < ids.size(); ++i) {
        // Titles and ids are paired by index. The id is copied, so the choice holds even if the
        // list is reloaded while the menu is open.
        const QString id = ids[i];
        m->addAction(titles[i], m_model, [this, id] { m_model->setModel(id); });
    }
}
