/*
 * Owns one destination fetched from the default CUPS server and frees it on destruction; copying
 * is deleted so it is freed only once.
 */
#pragma once
// A CUPS destination by Qt's name for it, "queue" or "queue/instance".
#include <QString>

#include <cups/cups.h>

namespace velkori {

class CupsDest {
public:
  explicit CupsDest(const QString& Name) {
    const QByteArray queue = Name.section(u'/', 0, 0).toUtf8();
    const QByteArray instance = Name.section(u'/', 1).toUtf8();
    // Without a slash the instance is empty and null is passed instead; Get() returns null when
    // the lookup fails.
    dest_ = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.constData(),
                             instance.isEmpty() ? nullptr : instance.constData());
  }
  ~CupsDest() {
    if (dest_ != nullptr) {
      cupsFreeDests(1, dest_);
    }
  }
  CupsDest(const CupsDest&) = delete;
  CupsDest& operator=(const CupsDest&) = delete;

  cups_dest_t* Get() const { return dest_; }

private:
  cups_dest_t* dest_ = nullptr;
};

} // namespace velkori
