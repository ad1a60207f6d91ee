#pragma once

// The farewell screen shown once the quiz window has closed: a support message for the
// forum, a link to the maker's other programs and the "Refer A Friend" form.

#include <QMainWindow>

class ClickableLabel;
class PromptedField;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// A main window, so that it is announced as a window of its own.
class frmNagScreen2 : public QMainWindow
{
    Q_OBJECT

public:
    explicit frmNagScreen2(QWidget *parent = nullptr);

    // Support message k, 0 to 3, each naming the forum.
    static QString supportMessage(int k);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    // The window is built in steps, from the top left down and then the right-hand frame;
    // the controls lie in that order, and the focus follows their tab indexes.
    void buildHeading(QWidget *client);
    void buildButtons(QWidget *client);
    void buildReferralFrame(QWidget *client);
    void buildSoftwareFrame(QWidget *client);
    void buildTabOrder();
    void Form_Load();
    void Check1_Toggled(bool checked);
    void cmdSubmit_Click();

    QLabel *Picture1;
    QLabel *Label1;
    QLabel *Label2;
    QPushButton *Check1;
    QPushButton *cmdClose;
    QGroupBox *Frame2;
    QLineEdit *txtName;
    QLineEdit *txtEmail;
    QLineEdit *txtFriendName;
    QLineEdit *txtFriendEmail;
    QPlainTextEdit *txtMessage;
    QPushButton *cmdSubmit;
    QGroupBox *Frame6;
    QLabel *Label3;
    ClickableLabel *lblGoToHome;

    PromptedField *m_name;
    PromptedField *m_email;
    PromptedField *m_friendName;
    PromptedField *m_friendEmail;
    PromptedField *m_message;
};

namespace forms {

// Loads the farewell screen if it is not loaded, centres it on the screen when it is
// new, and shows it without an owner window. Returns the screen.
frmNagScreen2 *showFarewellScreen();

} // namespace forms
