#pragma once
// The rib-set dialog's messages under the views: every failing rib, the
// warnings of the file opened and the notes of the last export, one line
// each, scrolling. Its height is fixed, so that nothing around it moves when
// a message comes or goes.
#include <QListWidget>

#include <string>
#include <vector>

struct TMessage {
  enum Kind { Error, Note };
  Kind kind = Note;
  std::string text; // UTF-8
};

class TMessageList : public QListWidget {
public:
  explicit TMessageList(QWidget* parent = nullptr);

  void Show(const std::vector<TMessage>& messages);
  // The lines shown, joined by line feeds; empty when there are none.
  QString text() const;
  // Names from files are no markup.
  Qt::TextFormat textFormat() const { return Qt::PlainText; }
  // Whether the line at row is shown as an error (in red).
  bool IsError(int row) const;
};
