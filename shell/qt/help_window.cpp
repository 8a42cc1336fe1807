/*
 * Shows the help pages in a text browser beside a list of their titles. Every way to a page chosen
 * by the program, the list or the contents button goes through openPage, which checks that the
 * file exists. Links, back and forward are handled by the browser itself, and its sourceChanged
 * signal brings the list's selection into line afterwards. The file name kept with each list row
 * connects the two sides.
 */
#include "shell/qt/help_window.h"

#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <QVBoxLayout>

#include "shell/help_topics.h"

namespace ridavez {

namespace {

// List and page share the width 1 to 2, both at the start and as stretch factors when the window
// is resized.
constexpr int kContentsShare = 1;
constexpr int kPageShare = 2;
// The window takes this share of the screen's width and height.
constexpr double kScreenShare = 0.8;

QToolButton* toolButton(const QString& text, QWidget* parent) {
    auto* button = new QToolButton(parent);
    button->setText(text);
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    return button;
}

}  // namespace

HelpWindow::HelpWindow(const QDir& helpFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      folder_(helpFolder),
      contents_(new QListWidget(this)),
      browser_(new QTextBrowser(this)),
      back_(toolButton(tr("&Back"), this)),
      forward_(toolButton(tr("&Forward"), this)),
      find_(new QLineEdit(this)) {
    setWindowTitle(QString::fromLatin1(kHelpWindowTitle));
    // Relative links and pictures in the pages are looked up in the help folder.
    browser_->setSearchPaths({folder_.absolutePath()});
    browser_->setOpenExternalLinks(false);
    for (const HelpPage& page : helpPages()) {
        auto* item = new QListWidgetItem(QString::fromStdString(page.title), contents_);
        // The file name travels with the row: followContents opens it, and the sourceChanged
        // handler finds the row by it.
        item->setData(Qt::UserRole, QString::fromStdString(page.file));
    }
    auto* contentsButton = toolButton(tr("&Contents"), this);
    auto* findButton = toolButton(tr("Find &next"), this);
    find_->setPlaceholderText(tr("Find in this page"));
    find_->setClearButtonEnabled(true);

    auto* bar = new QHBoxLayout;
    bar->addWidget(contentsButton);
    bar->addWidget(back_);
    bar->addWidget(forward_);
    bar->addStretch();
    bar->addWidget(new QLabel(tr("Find:"), this));
    bar->addWidget(find_);
    bar->addWidget(findButton);
    auto* splitter = new QSplitter(this);
    // The order of adding gives the indexes 0 and 1 used for the stretch factors below.
    splitter->addWidget(contents_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(0, kContentsShare);
    splitter->setStretchFactor(1, kPageShare);
    auto* column = new QVBoxLayout(this);
    column->addLayout(bar);
    column->addWidget(splitter);

    // No page has been visited yet. From here on the browser's own signals switch the two buttons.
    back_->setEnabled(false);
    forward_->setEnabled(false);
    connect(back_, &QToolButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward_, &QToolButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back_, &QToolButton::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward_, &QToolButton::setEnabled);
    // The first entry of helpPages() serves as the contents page, so that list must not be empty.
    connect(contentsButton, &QToolButton::clicked, this,
            [this] { openPage(QString::fromStdString(helpPages().front().file)); });
    connect(contents_, &QListWidget::itemClicked, this, &HelpWindow::followContents);
    // Activation lets the keyboard open a row, which itemClicked does not report.
    connect(contents_, &QListWidget::itemActivated, this, &HelpWindow::followContents);
    // The keyboard alone closes the help too, as a window manager's close box would.
    auto* close = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(close, &QShortcut::activated, this, &QWidget::close);
    connect(findButton, &QToolButton::clicked, this, &HelpWindow::findNext);
    connect(find_, &QLineEdit::returnPressed, this, &HelpWindow::findNext);
    // Also runs for pages reached by a link, back or forward. Only the file name is compared, so a
    // link to a place within a page still finds its row; a page without a row leaves the selection
    // as it was.
    connect(browser_, &QTextBrowser::sourceChanged, this, [this](const QUrl& source) {
        const QString file = source.fileName();
        for (int row = 0; row < contents_->count(); ++row) {
            if (contents_->item(row)->data(Qt::UserRole).toString() == file) {
                const QSignalBlocker quiet(contents_);
                contents_->setCurrentRow(row);
            }
        }
    });
    // Centres the window in the area free of task bars. With 1920 x 1080 available the window
    // becomes 1536 x 864, split into 512 for the list and 1024 for the page. Without a screen Qt's
    // default size stays.
    if (const QScreen* where = screen()) {
        const QRect area = where->availableGeometry();
        const QSize size(static_cast<int>(area.width() * kScreenShare),
                         static_cast<int>(area.height() * kScreenShare));
        setGeometry(QRect(area.center() - QPoint(size.width() / 2, size.height() / 2), size));
        splitter->setSizes({size.width() * kContentsShare / (kContentsShare + kPageShare),
                            size.width() * kPageShare / (kContentsShare + kPageShare)});
    }
}

void HelpWindow::followContents() {
    if (QListWidgetItem* item = contents_->currentItem())
        openPage(item->data(Qt::UserRole).toString());
}

// Puts a message in the page area when the file is missing, instead of leaving the old page or a
// blank one.
void HelpWindow::openPage(const QString& file) {
    const QString path = folder_.absoluteFilePath(file);
    if (!QFileInfo::exists(path)) {
        // Both names are escaped because a character such as & or < in a path would be read as
        // markup. Passing them in one arg call keeps a %2 within the file name from being
        // replaced.
        browser_->setHtml(tr("<h2>Help is missing</h2><p>The help page %1 was not found in "
                             "%2. The program's files may not be installed completely.</p>")
                              .arg(file.toHtmlEscaped(), folder_.absolutePath().toHtmlEscaped()));
        return;
    }
    browser_->setSource(QUrl::fromLocalFile(path));
}

// The page is set before the window appears. raise and activateWindow matter when the help is
// already open behind another window.
void HelpWindow::showTopic(int topic) {
    openPage(QString::fromStdString(helpPageForTopic(topic)));
    show();
    raise();
    activateWindow();
}

// Each hit becomes the browser's selection, so repeated calls step through the page. False means
// an empty field or no hit even from the top.
bool HelpWindow::findNext() {
    const QString text = find_->text();
    if (text.isEmpty()) return false;
    if (browser_->find(text)) return true;
    // From the top once more.
    QTextCursor start = browser_->textCursor();
    // Moving to the start drops the selection. If the second search fails too, the cursor stays at
    // the top of the page.
    start.movePosition(QTextCursor::Start);
    browser_->setTextCursor(start);
    return browser_->find(text);
}

}  // namespace ridavez
