#pragma once

#include <QWidget>

class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class SubtitleBand;

// The subtitle band's section of the settings window: the mouse button and
// its Alt requirement, hide or frame, black or glass, a show/hide button and
// a short description with the band's shortcut. Writes the band's own keys
// and re-arms the trigger at once. Main thread.
class SubtitleBandSettings : public QWidget
{
    Q_OBJECT

public:
    explicit SubtitleBandSettings(SubtitleBand *band, QWidget *parent = nullptr);

    QComboBox *buttonPicker() const { return m_button; }
    QCheckBox *altToggle() const { return m_alt; }
    QComboBox *lookPicker() const { return m_look; }
    QCheckBox *blackToggle() const { return m_black; }
    QPushButton *toggleButton() const { return m_toggle; }
    QLabel *description() const { return m_description; }

    // The description under the section, with the shortcut sentence when
    // the band's hot key is on.
    static QString descriptionText(const QString &shortcut);

private:
    void load();
    void updateEnabled();

    SubtitleBand *m_band;
    QComboBox *m_button;
    QCheckBox *m_alt;
    QComboBox *m_look;
    QCheckBox *m_black;
    QPushButton *m_toggle;
    QLabel *m_description;
};
