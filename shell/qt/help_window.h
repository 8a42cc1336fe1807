#pragma once

// The program's help window: the table of contents beside the page, back and forward
// through the pages seen, and a search within the page. Pages are the HTML files of the
// help folder; links between them work as in any page.

#include <QDir>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;

namespace ridavez {

class HelpWindow : public QWidget {
    Q_OBJECT
  public:
    explicit HelpWindow(const QDir& helpFolder, QWidget* parent = nullptr);

    // Shows the window at the page of the topic (kHelpContents: the contents page).
    void showTopic(int topic);
    QTextBrowser* browser() const { return browser_; }
    QListWidget* contents() const { return contents_; }
    QLineEdit* findField() const { return find_; }
    // Looks for the find field's text after the selection; wraps round once.
    bool findNext();

  private:
    void openPage(const QString& file);
    void followContents();

    QDir folder_;
    QListWidget* contents_;
    QTextBrowser* browser_;
    QToolButton* back_;
    QToolButton* forward_;
    QLineEdit* find_;
};

}  // namespace ridavez
