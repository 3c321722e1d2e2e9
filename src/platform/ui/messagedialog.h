// CMessageDialog: the program's message box and Yes/No question. The text wraps at word
// boundaries (a long path or word breaks anywhere) and the box keeps to the small screen.
#pragma once

#include <QDialog>
#include <QDialogButtonBox>

class QLabel;

class CMessageDialog : public QDialog
{
    Q_OBJECT
public:
    // `buttons`: Ok for a message, Yes | No for a question (Yes is the default).
    CMessageDialog(const QString &caption, const QString &text, QDialogButtonBox::StandardButtons buttons,
                   QWidget *parent = nullptr);

    QString text() const;
    QDialogButtonBox *buttons() const { return m_buttons; }
    // The button pressed; NoButton when the box was closed otherwise.
    QDialogButtonBox::StandardButton pressed() const { return m_pressed; }
    // Answers of a choice: buttons above the standard ones, stacked so that their texts fit
    // the small screen. chosen() gives the index of the one pressed, -1 for none.
    void addAnswers(const QStringList &answers);
    int chosen() const { return m_chosen; }

private:
    void fitToText();

    QLabel *m_label = nullptr;
    QDialogButtonBox *m_buttons = nullptr;
    QDialogButtonBox::StandardButton m_pressed = QDialogButtonBox::NoButton;
    QList<QAbstractButton *> m_answers;
    int m_chosen = -1;
};
