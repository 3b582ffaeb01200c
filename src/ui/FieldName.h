#pragma once
// How the rib-set dialog names a field in a message about a value typed
// there: the file's "[Section] Key" becomes the field's label, and the field
// is marked.
#include <string>
#include <vector>

class QWidget;

struct TFieldName {
  std::string where; // "[Helling] Abstand", as the set's messages begin
  QWidget* widget;
  std::string label; // "Helling Abstand"
};

using TFieldNames = std::vector<TFieldName>;
