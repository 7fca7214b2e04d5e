/*
 * Turns preferred letters into key grabs, and key presses into shell commands. registerAll() drops
 * the old grabs, walks kAllHotKeys, finds a key for each letter with keyFor() and tries it with
 * grab(), leaving the outcome in the refused set and label map of HotKeyPrefs. A press comes back
 * through the grabber's callback as a bare number, which handle() maps to a command. That number,
 * from hotKeyNumber(), is the only link between the two halves.
 */
#include "hotkeys.h"

#include "appdelegate.h"
#include "debuglog.h"
#include "hotkeyprefs.h"
#include "settings.h"
#include "shellcommands.h"

#include <algorithm>

namespace {

QString refusalReason(KeyGrabber::Status status)
{
    switch (status) {
    case KeyGrabber::Status::Taken: return QStringLiteral("déjà pris par une autre app");
    case KeyGrabber::Status::AlreadyOurs: return QStringLiteral("déjà pris par un autre raccourci d'Orlyn");
    case KeyGrabber::Status::Failed: return QStringLiteral("refusé par le serveur X");
    // No reason to give: grab() returns before asking for one.
    case KeyGrabber::Status::Grabbed: break;
    }
    return {};
}

// `letter` is the letter of a hot key other than `id` that is on.
bool letterOfAnother(HotKey id, const QString &letter)
{
    // The on/off switch counts without asking isOn(), as registerAll() grabs its key without
    // asking either. With SavePassage on and moved to "s", CloseAllBubbles may not fall back to
    // "s".
    for (HotKey other : kAllHotKeys)
        if (other != id && (other == HotKey::Toggle || HotKeyPrefs::isOn(other)) && HotKeyPrefs::letter(other) == letter)
            return true;
    return false;
}

} // namespace

HotKeys::HotKeys(std::shared_ptr<KeyGrabber> grabber) : m_grabber(std::move(grabber))
{
    // The range is checked before the cast, so 0 or 10 never becomes a HotKey; this relies on the
    // ids running from 1 without gaps.
    m_grabber->pressed = [](quint32 id) {
        if (id >= 1 && id <= kAllHotKeys.size())
            handle(static_cast<HotKey>(id));
    };
}

HotKeys::~HotKeys()
{
    // The grabber is shared and may outlive this object, so it must keep neither the callback nor
    // the grabs.
    m_grabber->pressed = nullptr;
    m_grabber->releaseAll();
}

std::optional<KeyGrabber::Key> HotKeys::keyFor(const QString &letter) const
{
    if (auto key = m_grabber->keyForLetter(letter))
        return key;
    return m_grabber->keyAtStandardPlace(letter);
}

bool HotKeys::grab(HotKey id, KeyGrabber::Key key, const QString &keyText)
{
    const KeyGrabber::Status status = m_grabber->grab(hotKeyNumber(id), key, true);
    if (status == KeyGrabber::Status::Grabbed)
        return true;
    const QString combination = HotKeyPrefs::prefix() + keyText.toUpper();
    DebugLog::log(QStringLiteral("raccourci %1 (touche %2, code %3) refusé : %4")
                      .arg(hotKeyNumber(id))
                      .arg(combination)
                      .arg(key)
                      .arg(refusalReason(status)));
    return false;
}

void HotKeys::registerAll()
{
    // Must come before the loop: a hot key switched off since the last run is skipped there and
    // would otherwise keep its old key.
    m_grabber->releaseAll();
    QSet<HotKey> &refused = HotKeyPrefs::refused();
    QMap<HotKey, QString> &labels = HotKeyPrefs::registeredLabels();
    refused.clear();
    labels.clear();

    for (HotKey id : kAllHotKeys) {
        const QString letter = HotKeyPrefs::letter(id);
        if (id == HotKey::Toggle) {
            // Never counted as refused: the menu and the tray icon switch reading too.
            if (const auto key = keyFor(letter))
                grab(id, *key, letter);
            else
                DebugLog::log(QStringLiteral("raccourci 3 : aucune touche pour « %1 »").arg(letter));
            continue;
        }
        if (!HotKeyPrefs::isOn(id))
            continue;
        std::optional<KeyGrabber::Key> key = keyFor(letter);
        QString keyText = letter;
        // Reached when both lookups of keyFor() failed for "<": the key of "," stands in. Its
        // label is stored before the grab is tried, so a refusal below has to remove it again.
        if (!key && letter == u"<") {
            key = m_grabber->keyAtStandardPlace(QStringLiteral(","));
            keyText = QStringLiteral(",");
            if (key)
                labels.insert(id, keyText);
        }
        if (!key) {
            DebugLog::log(QStringLiteral("raccourci %1 : aucune touche pour « %2 »").arg(hotKeyNumber(id)).arg(letter));
            refused.insert(id);
            continue;
        }
        bool held = grab(id, *key, keyText);
        // A letter the user chose is never replaced: its refusal is reported as it is.
        if (!held && !HotKeyPrefs::hasCustomLetter(id)) {
            // Two keys have a second letter of their own when theirs is taken.
            std::optional<KeyGrabber::Key> second;
            QString secondLetter;
            if (id == HotKey::CloseAllBubbles) {
                secondLetter = QStringLiteral("s");
                // Unlike "j" below, "s" is not looked for at its standard place: without a key
                // from keyForLetter() the hot key stays refused.
                second = m_grabber->keyForLetter(secondLetter);
            } else if (id == HotKey::KeepShown) {
                secondLetter = QStringLiteral("j");
                second = keyFor(secondLetter);
            }
            // Never another hot key's letter: both share Control+Alt.
            if (second && !letterOfAnother(id, secondLetter) && grab(id, *second, secondLetter)) {
                labels.insert(id, secondLetter);
                held = true;
            }
        }
        if (!held) {
            labels.remove(id);
            refused.insert(id);
        }
    }

    // A QSet has no order; sorted, the same refusals always log alike, as in [5, 8].
    QList<HotKey> ids = refused.values();
    std::sort(ids.begin(), ids.end());
    QStringList numbers;
    for (HotKey id : ids)
        numbers << QString::number(hotKeyNumber(id));
    DebugLog::log(QStringLiteral("raccourcis enregistrés · refusés : [") + numbers.join(QStringLiteral(", "))
                  + QStringLiteral("]"));
    HotKeyPrefs::noteConflict();
}

// Presses without a delegate or a command are dropped unlogged. The reading setting is looked up
// at each press, so switching it needs no new registration.
void HotKeys::handle(HotKey id)
{
    AppDelegate *d = AppDelegate::shared();
    const ShellCommand *command = ShellCommands::forHotKey(id);
    if (!d || !command)
        return;
    // Each press is in the log: a report of a key that seemed to do nothing
    // then tells whether it reached the program at all.
    const bool off = !command->whileOff && !Settings::shared().enabled.get();
    DebugLog::log(QStringLiteral("raccourci %1 : %2%3")
                      .arg(HotKeyPrefs::label(id), QLatin1String(command->name),
                           off ? QStringLiteral(" (lecture désactivée : ignoré)") : QString()));
    if (off)
        return;
    command->run(*d);
}
