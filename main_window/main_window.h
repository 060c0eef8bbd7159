// The main window: the card number box, the Validate button, the verdict and brand boxes, the
// logo row with its highlight frames, the valid mark, the link label and the Help menu.
#pragma once

#include "main_window/shell_open.h"

#include <QMainWindow>

#include <array>
#include <memory>

class NumberBox;
class OutlineShape;
class QAction;
class QLabel;
class QLineEdit;
class QPushButton;
class frmSplashcc;

class Quelloc : public QMainWindow
{
    Q_OBJECT

public:
    // Builds the window at its design size, with every control in its start state: the boxes
    // empty, the highlight frames and the valid mark hidden, the focus due in the number box.
    explicit Quelloc(QWidget* parent = nullptr);
    ~Quelloc() override;

    // Places the window, frame and all, in the middle of its screen's free area and shows it in
    // its normal state.
    void showCentred();

    // Replaces what a click on the link label calls (the desktop's opener by default), so that
    // tests can record the request instead of starting a browser.
    void setLinkOpener(shell::Opener opener);

    // The program's one splash window object: null until the first Help click, then the same
    // object for the rest of the run.
    frmSplashcc* splashWindow() const;

protected:
    // Routes mouse moves over the client area and the link label, and the link label's clicks.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createControls(QWidget* clientArea);
    std::array<OutlineShape*, 6> shapes() const;

    // The Validate action; Enter in the number box runs it too, as a direct call.
    void onCheckClicked();
    void onCCNumChanged();
    void onCCNumClicked();
    void onCCNumKeyPress(qint16& keyAscii);
    void onLblLinkClicked();
    void onLblLinkMouseMove();
    void onQuellocMouseMove();
    void setLinkLook(bool underline, const QColor& color);
    void onHelpClicked();

    // Each member bears its control's objectName, so code and tests speak of the same control.
    QLabel* CreditCardNumber = nullptr;
    NumberBox* CCNum = nullptr;
    QPushButton* Check = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* CType = nullptr;
    QLineEdit* Result = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Image2 = nullptr;
    QLabel* Image3 = nullptr;
    QLabel* Image4 = nullptr;
    QLabel* Image5 = nullptr;
    QLabel* Image6 = nullptr;
    OutlineShape* Shape1 = nullptr;
    OutlineShape* Shape2 = nullptr;
    OutlineShape* Shape3 = nullptr;
    OutlineShape* Shape4 = nullptr;
    OutlineShape* Shape5 = nullptr;
    OutlineShape* Shape6 = nullptr;
    QLabel* Image7 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LblLink = nullptr;
    QAction* Help = nullptr;

    QWidget* m_clientArea = nullptr;
    bool m_linkPressed = false;
    shell::Opener m_openLink = shell::openWithDesktop;
    std::unique_ptr<frmSplashcc> m_frmSplashcc;
};
