#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// The web consoles where a user obtains an API key for an outside AI service:
// the step-by-step text and button label shown in the AI settings (both
// interface-text keys) and the page the button opens.
struct AIConsole
{
    QString account;      // the key's account name: "claude", "openai", "deepseek"
    QString instructions; // interface-text key
    QString buttonLabel;  // interface-text key
    QUrl page;
};

const QList<AIConsole> &aiConsoles();
