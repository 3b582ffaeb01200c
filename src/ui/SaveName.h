#pragma once
// The save dialogs of the window: Qt's own German dialog, a name proposed in a
// folder the user can write to, the replace question asked by us in plain
// text, and a failed save that names its file and brings the dialog back.
#include <QFileDialog>

#include <functional>
#include <optional>
#include <string>

namespace velkori {

class TSaveFileDialog : public QFileDialog {
public:
  explicit TSaveFileDialog(QWidget* Parent);

  // Proposes Name with Extension in Folder (both bytes); the confirmed name
  // gets Extension put on it, and a name kept as proposed keeps its own
  // bytes, UTF-8 or not.
  void Propose(const std::string& Folder, const std::string& Name, const std::string& Extension);
  // The path to write, once the dialog has been accepted.
  const std::string& Target() const { return target_; }

protected:
  // Asks before an existing file is replaced (the question shows the name as
  // plain text, never as markup); on "Nein" the dialog stays open.
  void accept() override;

private:
  std::string proposed_, extension_, target_;
};

// Runs Dialog on Name with Extension in Folder; the confirmed path, or nullopt
// when the user cancels.
std::optional<std::string> AskSaveName(TSaveFileDialog& Dialog, const std::string& Folder,
                                       const std::string& Name, const std::string& Extension);

// Asks for a name and writes with Write until a write succeeds or the user
// cancels. A write that fails with an input/output error is shown in the
// error box, naming the file, and the dialog comes back in that folder.
// Returns the path written, or nullopt when the user cancelled.
std::optional<std::string> SaveUntilWritten(TSaveFileDialog& Dialog, const std::string& Folder,
                                            const std::string& Name, const std::string& Extension,
                                            const std::function<void(const std::string&)>& Write);

} // namespace velkori
