#pragma once
// The main window: the generation inputs, the options menu, the list of generated lines,
// and the Generate command that advances the running stamp.
#include "platform/DateTime.h"

#include <QDate>
#include <QMainWindow>
#include <QString>

#include <cstdint>
#include <map>
#include <string_view>
#include <memory>

class QAction;
class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;

class THoralog : public QMainWindow {
    Q_OBJECT
public:
    explicit THoralog(QWidget *parent = nullptr);
    ~THoralog() override;

    // Inputs (left column). Each numeric input is a spinner (ud...) whose edit (e...) shows
    // its position; the position is the value the program reads.
    QWidget *pLeft = nullptr;
    QWidget *pRight = nullptr;
    QLabel *Label1 = nullptr;
    QDateEdit *dtStartDate = nullptr;
    QCheckBox *cbValidStart = nullptr;
    QSpinBox *udValidStart = nullptr;
    QLineEdit *eValidStart = nullptr;
    QLabel *Label8 = nullptr;
    QLabel *lValidEnd = nullptr;
    QSpinBox *udValidEnd = nullptr;
    QLineEdit *eValidEnd = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label3 = nullptr;
    QSpinBox *udMinBetween = nullptr;
    QLineEdit *eMinBetween = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QSpinBox *udMaxBetween = nullptr;
    QLineEdit *eMaxBetween = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label2 = nullptr;
    QSpinBox *udQty = nullptr;
    QLineEdit *eQty = nullptr;
    QPushButton *bClearList = nullptr;
    QPushButton *bGo = nullptr;
    QPlainTextEdit *mTimes = nullptr;

    // Menu items.
    QAction *Savesettings1 = nullptr;
    QAction *N1 = nullptr;
    QAction *Exit1 = nullptr;
    QAction *SetFormat1 = nullptr;
    QAction *N2 = nullptr;
    QAction *Clear1 = nullptr;
    QAction *Generatealistnow1 = nullptr;
    QAction *N3 = nullptr;
    QAction *Clearlistwhengenerating1 = nullptr;
    QAction *Keepfinaltimestamp1 = nullptr;
    QAction *Savesettingsonexit1 = nullptr;
    QAction *Usage1 = nullptr;
    QAction *About1 = nullptr;

    // The running stamp; 0 until settings loading sets it from the start date.
    horalog::TDateTime CurrentStamp = 0;

    // Handlers.
    // Returns true when the typed character was discarded (and the beep sounded).
    bool EditKeyPress(QChar &key);
    void eMinBetweenChange();
    void eMaxBetweenChange();
    void cbValidStartClick();
    void Clear1Click();
    void Exit1Click();
    void Savesettings1Click();
    void SetFormat1Click();
    void Usage1Click();
    void About1Click();
    void bGoClick();
    void FormResize();

    // Generation.
    QString NextStamp(horalog::TDateTime &stamp);
    std::int32_t RandomGapSeconds();

    // Settings.
    void LoadSettings();
    void SaveSettings();

    // The picker's date as a day number, and back.
    horalog::TDateTime StartDateValue() const;
    void SetStartDateValue(horalog::TDateTime value);
    // The client height below which the Generate button would be cut off.
    int MinimumClientHeight() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void CreateControls();
    void ApplySpinnerPositions(const std::map<std::string_view, std::int16_t> &positions);
    void CreateMenus();
    QSpinBox *CreateSpinner(const char *spinnerName, const char *editName, QLineEdit *&edit);
    void AppendLines(const QString &lines);
    // Desktop integration (uHoralogDesktop.cpp).
    void ShowLastLine();
    void CreateAccessibility();
    void CreateKeyboardCommands();
};

// The application's title, which captions the error box.
inline constexpr const char *kApplicationTitle = "Kelvar Trisk's Horalog";

// The single main window, set while it exists.
extern THoralog *Horalog;

// Creates the main window and then the hidden format dialog in start-up order, and runs
// the dialog's creation handler (whose failures are shown and end only that handler).
std::unique_ptr<THoralog> CreateHoralogWindows();
