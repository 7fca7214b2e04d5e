#pragma once

#include <QWidget>
#include <functional>

class MyDefs;
class QLineEdit;
class QVBoxLayout;

// The user's own definition of a bubble's word: shown, invited, or edited
// in place.
class MyDefView : public QWidget
{
    Q_OBJECT

public:
    // `resized` runs after each change of form, to fit the window around it.
    MyDefView(QString word, QString lang, bool prominent, MyDefs &store, std::function<void()> resized = {},
              QWidget *parent = nullptr);

    enum class Form { Showing, Editing, Inviting };
    Form form() const;

private:
    void rebuild();
    void commit();

    QString m_word;
    QString m_lang;
    bool m_prominent;
    std::function<void()> m_resized;
    MyDefs &m_store;
    bool m_editing = false;
    QString m_draft;
    QVBoxLayout *m_root;
    QLineEdit *m_field = nullptr;
};
