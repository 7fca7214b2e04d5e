/*
 * Keeps a combo box and the uiLang setting in step both ways: a pick by the user is stored and
 * then announced through chosen, while a change made elsewhere comes back through follow().
 */
#include "interfacelanguagepicker.h"

#include "loc.h"
#include "settings.h"
#include "settingsbindings.h"

#include <QSignalBlocker>

QList<QPair<QString, QString>> InterfaceLanguagePicker::choices()
{
    return {
        {Loc::t(QStringLiteral("Automatique (langue du système)")), QStringLiteral("auto")},
        {QStringLiteral("Français"), QStringLiteral("fr")},
        {QStringLiteral("English"), QStringLiteral("en")},
        {QStringLiteral("中文（简体）"), QStringLiteral("zh")},
        {QStringLiteral("中文（繁體）"), QStringLiteral("zh-Hant")},
        {QStringLiteral("ไทย"), QStringLiteral("th")},
        {QStringLiteral("Русский"), QStringLiteral("ru")},
        {QStringLiteral("Polski"), QStringLiteral("pl")},
    };
}

InterfaceLanguagePicker::InterfaceLanguagePicker(QWidget *parent) : QComboBox(parent)
{
    setObjectName(QStringLiteral("interfaceLanguagePicker"));
    for (const auto &[label, code] : choices())
        addItem(label, code);
    follow();
    // activated fires for the user's picks only, so the index set by follow() does not write the
    // setting again.
    connect(this, &QComboBox::activated, this, [this](int index) {
        const QString code = itemData(index).toString();
        SettingsBindings::setInterfaceLanguage(code);
        emit chosen(code);
    });
    connect(&Settings::shared().uiLang, &SettingBase::changed, this, &InterfaceLanguagePicker::follow);
}

void InterfaceLanguagePicker::follow()
{
    // Listeners to the box's index signals are not told of a change that merely mirrors the
    // setting.
    const QSignalBlocker quiet(this);
    // A stored code that is not in the list gives -1, which leaves the box with nothing selected.
    setCurrentIndex(findData(Settings::shared().uiLang.get()));
}
