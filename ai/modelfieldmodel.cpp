/*
 * Ties a settings field to the stored model name and to the list fetched through Models. The name
 * is not copied here: reads and writes go to the setting, whose change signal is passed on as
 * modelChanged. The list and the loading flag live in this object.
 */
#include "modelfieldmodel.h"

#include "loc.h"
#include "models.h"
#include "platform.h"
#include "settings.h"

#include <QPointer>

namespace {

// Null for a provider without a model setting; callers then show an empty name and ignore writes.
Setting<QString> *settingOf(AIProvider p)
{
    Settings &s = Settings::shared();
    switch (p) {
    case AIProvider::claude: return &s.claudeModel;
    case AIProvider::openai: return &s.openaiModel;
    case AIProvider::deepseek: return &s.deepseekModel;
    default: return nullptr;
    }
}

} // namespace

ModelFieldModel::ModelFieldModel(AIProvider provider, QObject *parent) : QObject(parent), m_provider(provider)
{
    if (Setting<QString> *s = settingOf(provider))
        connect(s, &SettingBase::changed, this, &ModelFieldModel::modelChanged);
}

QString ModelFieldModel::model() const
{
    const Setting<QString> *s = settingOf(m_provider);
    return s ? s->get() : QString();
}

void ModelFieldModel::setModel(const QString &id)
{
    if (Setting<QString> *s = settingOf(m_provider); s && s->get() != id)
        s->set(id);
}

QString ModelFieldModel::loadTitle() const
{
    return QStringLiteral("↻ ") + Loc::t(QStringLiteral("Charger la liste"));
}

QStringList ModelFieldModel::itemTitles() const
{
    const QString current = model();
    QStringList out;
    for (const QString &id : m_list)
        out << (id == current ? QStringLiteral("✓ ") + id : id);
    return out;
}

void ModelFieldModel::loadList()
{
    // Raised before the fetch, which may answer before it returns.
    m_loading = true;
    emit loadingChanged();
    // The field may be closed before the answer comes; the result is then dropped, without a
    // message.
    QPointer<ModelFieldModel> self(this);
    Models::fetch(m_provider, [self](const QStringList &list) {
        if (!self)
            return;
        self->m_list = list;
        self->m_loading = false;
        emit self->listChanged();
        emit self->loadingChanged();
        if (list.isEmpty())
            Platform::get().toasts->show(
                QStringLiteral("⚠️ ") + Loc::t(QStringLiteral("Liste indisponible : vérifie la clé et la connexion.")),
                kToastSeconds);
    });
}
