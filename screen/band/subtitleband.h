#pragma once

#include "bandgeometry.h"
#include "bandview.h"
#include "plugpoints.h"

#include <QDeadlineTimer>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QStringList>
#include <functional>
#include <memory>

class BandReader;
class ButtonGrabber;
class EntryWatchWindow;
class FloatingWindows;
class InputMonitor;
class QMenu;
class QScreen;
class ScreenRedrawWatch;
class UserDefaults;

// What the subtitle band needs of the desktop.
struct SubtitleBandServices
{
    std::shared_ptr<UserDefaults> defaults;
    std::shared_ptr<BandReader> reader;
    std::shared_ptr<FloatingWindows> windows;
    std::shared_ptr<ButtonGrabber> grabber;
    // Sees the button without holding it, when the grab is refused.
    std::shared_ptr<InputMonitor> monitor;
    // Tells when the pointer enters the band's hole while the band is cut to
    // its frame: a hand passes its thin line too fast to be seen there.
    std::shared_ptr<EntryWatchWindow> entryWatch;
    // Tells when the screen under the band has been drawn again once the
    // band has left it for a read: the line is captured then.
    std::shared_ptr<ScreenRedrawWatch> redraws;
    // Opens the sentence bubble on a line read under the band, near `anchor`
    // (desktop pixels). Unset: the text is logged only.
    std::function<void(const QString &text, QPoint anchor)> openSentence;
    // The band's hot key as shown to the user ("Alt+B"); empty when off.
    std::function<QString()> shortcutLabel;
};

// Every service above by name: a field left out of the list fails the size
// check; the start-up names the empty ones from it.
#define ORLYN_SUBTITLE_BAND_SERVICES(X) X(defaults) X(reader) X(windows) X(grabber) X(monitor) X(entryWatch) X(redraws) X(openSentence) X(shortcutLabel)

ORLYN_PLUG_POINTS(SubtitleBandServices, ORLYN_SUBTITLE_BAND_SERVICES)

// The subtitle band's controller: owns the band window, keeps its frame per
// display, builds its menu, reads the line under it and arms the mouse
// button that shows and hides it. Main thread.
class SubtitleBand : public QObject
{
    Q_OBJECT

public:
    // Keys of the preference store, read and written directly.
    static constexpr auto kHideKey = "bandHide";
    static constexpr auto kBlackKey = "bandBlack";
    static constexpr auto kButtonKey = "bandButton";
    static constexpr auto kButtonAltKey = "bandButtonOption";
    // Once the band has left the screen for a read, the longest wait for
    // what lies under it to be drawn again (an application that never
    // repaints is read as the screen shows it then); and the wait where the
    // desktop cannot tell when that is done.
    static constexpr int kRedrawLimitMs = 2000;
    static constexpr int kRevealMs = 90;

    explicit SubtitleBand(SubtitleBandServices services, QObject *parent = nullptr);
    ~SubtitleBand() override;

    // Waits until the reads of lines under a band and the loads of their
    // models end, or until `deadline`; whether none runs any more. The
    // program's end waits here, once the recogniser is stopped, so that the
    // library and the tables a read uses are not torn down under it.
    static bool endReads(QDeadlineTimer deadline);

    // The band's hot key as shown to the user; empty when off or unknown.
    QString shortcutLabel() const;
    bool isShown() const;
    void toggle();
    void show();
    void hide();
    void saveFrame();
    // The band window; null before the first show.
    BandView *view() const { return m_view.data(); }

    // The look, from the preference store.
    bool hiding() const;
    bool black() const;
    void setHiding(bool on);
    void setBlack(bool on);
    void preset(int tag);
    void resetPlace();

    // Watches `area` (desktop pixels) for the pointer's entry on behalf of
    // the band window; an empty area stops the watch.
    void watchEntry(const QRect &area);
    bool watchingEntry() const;

    // A new menu for a right click on the band.
    QMenu *menu();

    // Starts a read of the line under the band; nothing when it is not shown.
    void readLineBelow();
    // (Re)installs the mouse-button trigger from the preference store.
    void armMouseButton();
    // Store the trigger's button ("bandButton") or its Alt requirement and
    // re-arm at once.
    void setButton(int stored);
    void setButtonNeedsAlt(bool on);
    // The desktop button number the trigger holds now (0: none) and whether
    // it fell back to watching without holding.
    int armedButton() const { return m_armedButton; }
    // Whether a press of this button with these keys is the armed trigger
    // (a band that holds the pointer sees it in place of the desktop's grab).
    bool isTrigger(Qt::MouseButton button, Qt::KeyboardModifiers modifiers) const;
    bool armedByMonitor() const { return m_byMonitor; }

    // The stored "bandButton" (2 when absent or not an integer) and
    // "bandButtonOption" (true when absent: see armMouseButton).
    int buttonSetting() const;
    bool buttonNeedsAlt() const;
    // The desktop's number for a stored button: 2 → 2, 3 → 8, 4 → 9; 0 otherwise.
    static int desktopButton(int stored);

signals:
    // The look changed (the settings section follows it).
    void lookChanged();
    // The hot key's label may have changed (switched off, another letter):
    // the settings section's description follows it.
    void shortcutChanged();

private:
    void build();
    void refreshLook();
    void finishRead(const QStringList &lines, const QRect &frame);
    // The part of `frame` the windows under the band draw again once it has
    // left the screen.
    QRegion underBand(const QRect &frame) const;
    QScreen *screenOfBand() const;

    SubtitleBandServices m_s;
    QPointer<BandView> m_view;
    int m_armedButton = 0;
    bool m_byMonitor = false;
};
