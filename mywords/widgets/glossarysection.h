#pragma once

#include <QWidget>
#include <functional>
#include <memory>

class WorkGlossary;

// "Termes des œuvres": each work with its emoji and, folded under it, its
// terms with their official translation, the other versions met, and the
// controls to choose, propose, refuse or forget. Reads the work context at
// each build and changes it only through its operations; `changed` asks the
// tab to build the section again.
class GlossarySection : public QWidget
{
    Q_OBJECT

public:
    GlossarySection(std::shared_ptr<WorkGlossary> glossary, std::function<void()> changed, QWidget *parent = nullptr);
    // Whether there is anything to show (else the tab leaves the section out).
    static bool hasWorks(const WorkGlossary &glossary);
};
