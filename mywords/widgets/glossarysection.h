#pragma once

#include <QSet>
#include <QString>
#include <QWidget>
#include <functional>
#include <memory>

class WorkGlossary;

// "Termes des œuvres": each work with its emoji and, folded under it, its
// terms with their official translation, the other versions met, and the
// controls to choose, propose, refuse or forget. Reads the work context at
// each build and changes it only through its operations; `changed` asks the
// tab to build the section again. `unfolded` names the works shown open: the
// tab keeps it across builds, so that an action leaves its group open (and
// the tab its height, so the view stays where it was).
class GlossarySection : public QWidget
{
    Q_OBJECT

public:
    GlossarySection(std::shared_ptr<WorkGlossary> glossary, std::function<void()> changed,
                    std::shared_ptr<QSet<QString>> unfolded = std::make_shared<QSet<QString>>(),
                    QWidget *parent = nullptr);
    // Whether there is anything to show (else the tab leaves the section out).
    static bool hasWorks(const WorkGlossary &glossary);
};
