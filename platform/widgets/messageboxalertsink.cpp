/*
 * Shows a modal alert, blocks until it is answered and returns the chosen button's index in the
 * caller's list.
 */
#include "messageboxalertsink.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

int MessageBoxAlertSink::ask(const QString &title, const QString &text, const QStringList &buttons)
{
    QMessageBox box;
    box.setWindowTitle(title);
    box.setText(title);
    box.setInformativeText(text);
    // Alerts carry text from the product server: every line is shown as written.
    box.setTextFormat(Qt::PlainText);
    // The box's own setting does not cover the informative text's label, which exists only once
    // that text is set.
    for (QLabel *label : box.findChildren<QLabel *>())
        label->setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    QList<QAbstractButton *> made;
    const QStringList labels = buttons.isEmpty() ? QStringList{QStringLiteral("OK")} : buttons;
    for (const QString &label : labels)
        made << box.addButton(label, made.isEmpty() ? QMessageBox::AcceptRole : QMessageBox::RejectRole);
    box.setDefaultButton(qobject_cast<QPushButton *>(made.first()));
    box.show();
    box.raise();
    box.activateWindow();
    box.exec();
    const qsizetype index = made.indexOf(box.clickedButton());
    // Closed without a clicked button, it counts as the last one: 2 of three.
    return index < 0 ? static_cast<int>(labels.size() - 1) : static_cast<int>(index);
}
