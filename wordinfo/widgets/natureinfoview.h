#pragma once

#include "classifierlines.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>

class CEDict;

// The panel a click on the part-of-speech badge opens: the nature, what it
// is, how to count a Chinese noun, examples of a classifier, and a way to the
// grammar guide's table of parts of speech.
class NatureInfoView : public QWidget
{
    Q_OBJECT

public:
    // Opens the grammar guide on (language, section, highlighted nature key).
    using GuideOpener =
        std::function<void(const QString &lang, const QString &section, const std::optional<QString> &key)>;

    NatureInfoView(const QString &label, const std::optional<QString> &detail, const QString &word,
                   const QString &lang, const CEDict &dict, const NatureInfo::ExampleRows &examples,
                   GuideOpener openGuide, QWidget *parent = nullptr);

    static constexpr int kWidth = 320;
};
