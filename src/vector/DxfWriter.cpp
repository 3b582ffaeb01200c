/*
 * Writes a Drawing as a complete DXF R2000 file, one group code and value pair at a time, through
 * the Dxf helper. Every handle comes from one counter that starts at 0x20. WriteTo runs the
 * sections twice: first with no sink, only to count handles, and then for real. The header's
 * $HANDSEED must name the next free handle, and the header is written before any handle is given
 * out, so it needs that count first. Both passes make the same calls in the same order, so they
 * hand out the same handles. Each polyline becomes an LWPOLYLINE on its own layer, and each text
 * becomes its stroke polylines plus a TEXT entity on a layer that is off.
 */
#include "vector/VectorWriter.h"

#include "core/Encoding.h"
#include "vector/StrokeFont.h"

#include <cstdio>

// A complete R2000 file (tables, block records, handles, owners, the root
// dictionary): CAD programs that read only the ENTITIES section of older
// files expect LWPOLYLINE and $INSUNITS in this frame.
namespace velkori::vec {
namespace {

// A label's words, beside its strokes on its own layer, for programs that
// read them; the layer is off, so that neither a viewer nor a laser shows
// the words in a font of its own over the strokes.
const char* const kWordsLayer = "Beschriftungstext";

// Upper-case hex without leading zeros, the form every handle takes in the file; 0x2D gives "2D".
std::string Hex(unsigned value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%X", value);
  return buffer;
}

// The colour numbers of the layer table; a value outside the switch gets 7, the same as labels.
int ColourOf(Layer layer) {
  switch (layer) {
  case Layer::Schnitt: return 1;      // red
  case Layer::Linien: return 5;       // blue
  case Layer::Beschriftung: return 7; // black/white
  case Layer::Tafel: return 8;        // grey
  case Layer::Bauplan: return 7;
  }
  return 7;
}

// Group code and value pairs, each line ended with CR LF, straight into the
// sink; without a sink only the handles are counted.
class Dxf {
public:
  explicit Dxf(ByteSink* sink) : sink_(sink) {}
  // Writes two lines, the code and then the value, each ended by CR LF; Pair(0, "EOF") writes
  // "0\r\nEOF\r\n". line_ is reused, so its buffer stays allocated between pairs.
  void Pair(int code, std::string_view value) {
    if (!sink_)
      return;
    line_ = std::to_string(code);
    line_ += "\r\n";
    line_ += value;
    line_ += "\r\n";
    sink_->Append(line_);
  }
  void Pair(int code, int value) { Pair(code, std::to_string(value)); }
  // MmNumber is called only when there is a sink, so the counting pass does not format numbers.
  void Number(int code, double value) {
    if (sink_)
      Pair(code, MmNumber(value));
  }
  // Counts even without a sink: this is all the counting pass is for.
  unsigned NewHandle() { return next_++; }
  // Group 5 holds the handle and group 330 its owner; owner 0 marks a table or the root
  // dictionary.
  void Handle(unsigned handle, unsigned owner) {
    if (!sink_)
      return;
    Pair(5, Hex(handle));
    Pair(330, Hex(owner));
  }
  unsigned NextHandle() const { return next_; }

private:
  ByteSink* sink_;
  std::string line_;
  // The 13 fixed handles take 0x20 through 0x2C, so the first record gets 0x2D.
  unsigned next_ = 0x20;
};

// Handles fixed ahead so that records can name their owners.
struct Handles {
  unsigned vportTable, ltypeTable, layerTable, styleTable, viewTable, ucsTable, appidTable,
      dimstyleTable, blockRecordTable, modelSpace, paperSpace, rootDictionary, groupDictionary;
};

// Group 70 is the number of records that follow, and each caller has to pass that number to match.
void Table(Dxf& d, const char* name, unsigned handle, int count) {
  d.Pair(0, "TABLE");
  d.Pair(2, name);
  d.Handle(handle, 0);
  d.Pair(100, "AcDbSymbolTable");
  d.Pair(70, count);
}

// Each record takes a fresh handle, owned by its table.
void Record(Dxf& d, const char* type, unsigned table, const char* subclass) {
  d.Pair(0, type);
  d.Handle(d.NewHandle(), table);
  d.Pair(100, "AcDbSymbolTableRecord");
  d.Pair(100, subclass);
}

void Tables(Dxf& d, const Handles& h, const std::vector<Layer>& layers) {
  d.Pair(0, "SECTION");
  d.Pair(2, "TABLES");
  Table(d, "VPORT", h.vportTable, 0);
  d.Pair(0, "ENDTAB");
  Table(d, "LTYPE", h.ltypeTable, 3);
  for (const char* name : {"ByBlock", "ByLayer", "Continuous"}) {
    Record(d, "LTYPE", h.ltypeTable, "AcDbLinetypeTableRecord");
    d.Pair(2, name);
    d.Pair(70, 0);
    // Only "Continuous" has 'n' as its third letter, so only that linetype gets a description.
    d.Pair(3, name[2] == 'n' ? "Solid line" : "");
    d.Pair(72, 65);
    d.Pair(73, 0);
    d.Pair(40, "0.0");
  }
  d.Pair(0, "ENDTAB");
  // "0", the drawing's layers and the words' layer.
  Table(d, "LAYER", h.layerTable, static_cast<int>(layers.size()) + 2);
  Record(d, "LAYER", h.layerTable, "AcDbLayerTableRecord");
  d.Pair(2, "0");
  d.Pair(70, 0);
  d.Pair(62, 7);
  d.Pair(6, "Continuous");
  for (Layer layer : layers) {
    Record(d, "LAYER", h.layerTable, "AcDbLayerTableRecord");
    d.Pair(2, LayerName(layer));
    d.Pair(70, 0);
    d.Pair(62, ColourOf(layer));
    d.Pair(6, "Continuous");
  }
  Record(d, "LAYER", h.layerTable, "AcDbLayerTableRecord");
  d.Pair(2, kWordsLayer);
  d.Pair(70, 0);
  d.Pair(62, -ColourOf(Layer::Beschriftung)); // negative: the layer is off
  d.Pair(6, "Continuous");
  d.Pair(0, "ENDTAB");
  Table(d, "STYLE", h.styleTable, 1);
  Record(d, "STYLE", h.styleTable, "AcDbTextStyleTableRecord");
  d.Pair(2, "Standard");
  d.Pair(70, 0);
  d.Pair(40, "0.0");
  d.Pair(41, "1.0");
  d.Pair(50, "0.0");
  d.Pair(71, 0);
  d.Pair(42, "2.5");
  d.Pair(3, "txt");
  d.Pair(4, "");
  d.Pair(0, "ENDTAB");
  // VIEW and UCS are written as empty tables.
  for (auto [name, handle] : {std::pair{"VIEW", h.viewTable}, std::pair{"UCS", h.ucsTable}}) {
    Table(d, name, handle, 0);
    d.Pair(0, "ENDTAB");
  }
  Table(d, "APPID", h.appidTable, 1);
  Record(d, "APPID", h.appidTable, "AcDbRegAppTableRecord");
  d.Pair(2, "ACAD");
  d.Pair(70, 0);
  d.Pair(0, "ENDTAB");
  Table(d, "DIMSTYLE", h.dimstyleTable, 0);
  d.Pair(100, "AcDbDimStyleTable");
  d.Pair(0, "ENDTAB");
  // These records take fixed handles, because the blocks and every entity name them as owners.
  Table(d, "BLOCK_RECORD", h.blockRecordTable, 2);
  for (auto [name, handle] :
       {std::pair{"*Model_Space", h.modelSpace}, std::pair{"*Paper_Space", h.paperSpace}}) {
    d.Pair(0, "BLOCK_RECORD");
    d.Handle(handle, h.blockRecordTable);
    d.Pair(100, "AcDbSymbolTableRecord");
    d.Pair(100, "AcDbBlockTableRecord");
    d.Pair(2, name);
  }
  d.Pair(0, "ENDTAB");
  d.Pair(0, "ENDSEC");
}

// Each BLOCK and each ENDBLK takes a new handle; group 67 with value 1 marks the paper space pair.
void Blocks(Dxf& d, const Handles& h) {
  d.Pair(0, "SECTION");
  d.Pair(2, "BLOCKS");
  for (auto [name, owner] :
       {std::pair{"*Model_Space", h.modelSpace}, std::pair{"*Paper_Space", h.paperSpace}}) {
    d.Pair(0, "BLOCK");
    d.Handle(d.NewHandle(), owner);
    d.Pair(100, "AcDbEntity");
    if (owner == h.paperSpace)
      d.Pair(67, 1);
    d.Pair(8, "0");
    d.Pair(100, "AcDbBlockBegin");
    d.Pair(2, name);
    d.Pair(70, 0);
    d.Pair(10, "0.0");
    d.Pair(20, "0.0");
    d.Pair(30, "0.0");
    d.Pair(3, name);
    d.Pair(1, "");
    d.Pair(0, "ENDBLK");
    d.Handle(d.NewHandle(), owner);
    d.Pair(100, "AcDbEntity");
    if (owner == h.paperSpace)
      d.Pair(67, 1);
    d.Pair(8, "0");
    d.Pair(100, "AcDbBlockEnd");
  }
  d.Pair(0, "ENDSEC");
}

// Group 90 must equal the number of vertex pairs written below, and group 70 set to 1 closes the
// polyline.
void LwPolyline(Dxf& d, const Handles& h, const char* layer, const geo::Path& points, bool closed) {
  d.Pair(0, "LWPOLYLINE");
  d.Handle(d.NewHandle(), h.modelSpace);
  d.Pair(100, "AcDbEntity");
  d.Pair(8, layer);
  d.Pair(100, "AcDbPolyline");
  d.Pair(90, static_cast<int>(points.size()));
  d.Pair(70, closed ? 1 : 0);
  for (geo::Point p : points) {
    d.Number(10, p.x);
    d.Number(20, p.y);
  }
}

// The words are re-encoded for the code page the header declares, and group 50 is left out when
// the text is not turned.
void Words(Dxf& d, const Handles& h, const Text& text) {
  d.Pair(0, "TEXT");
  d.Handle(d.NewHandle(), h.modelSpace);
  d.Pair(100, "AcDbEntity");
  d.Pair(8, kWordsLayer);
  d.Pair(100, "AcDbText");
  d.Number(10, text.at.x);
  d.Number(20, text.at.y);
  d.Pair(30, "0.0");
  d.Number(40, text.height);
  d.Pair(1, Windows1252Text(text.text)); // the file's $DWGCODEPAGE
  if (text.angle != 0)
    d.Number(50, text.angle);
  d.Pair(7, "Standard");
  d.Pair(100, "AcDbText");
}

void Entities(Dxf& d, const Handles& h, const Drawing& drawing) {
  d.Pair(0, "SECTION");
  d.Pair(2, "ENTITIES");
  for (const Polyline& line : drawing.lines) {
    // A line left with fewer than two points after WithoutRepeats is not written, and it takes no
    // handle.
    const geo::Path points = WithoutRepeats(line.points, line.closed);
    if (points.size() >= 2)
      LwPolyline(d, h, LayerName(line.layer), points, line.closed);
  }
  for (const Text& text : drawing.texts) {
    // Strokes are open polylines on the text's own layer; the TEXT entity that follows them goes
    // on the layer that is off.
    for (const geo::Path& stroke : TextStrokes(text)) {
      const geo::Path points = WithoutRepeats(stroke, false);
      if (points.size() >= 2)
        LwPolyline(d, h, LayerName(text.layer), points, false);
    }
    Words(d, h, text);
  }
  d.Pair(0, "ENDSEC");
}

// Uses only fixed handles and takes no new ones, so the counting pass can leave it out.
void Objects(Dxf& d, const Handles& h) {
  d.Pair(0, "SECTION");
  d.Pair(2, "OBJECTS");
  d.Pair(0, "DICTIONARY");
  d.Handle(h.rootDictionary, 0);
  d.Pair(100, "AcDbDictionary");
  d.Pair(281, 1);
  d.Pair(3, "ACAD_GROUP");
  d.Pair(350, Hex(h.groupDictionary));
  d.Pair(0, "DICTIONARY");
  d.Handle(h.groupDictionary, h.rootDictionary);
  d.Pair(100, "AcDbDictionary");
  d.Pair(281, 1);
  d.Pair(0, "ENDSEC");
}

// $INSUNITS 4 declares millimetres, and $MEASUREMENT 1 declares metric.
void Header(Dxf& d, unsigned nextHandle) {
  d.Pair(0, "SECTION");
  d.Pair(2, "HEADER");
  d.Pair(9, "$ACADVER");
  d.Pair(1, "AC1015");
  d.Pair(9, "$DWGCODEPAGE");
  d.Pair(3, "ANSI_1252");
  d.Pair(9, "$HANDSEED");
  d.Pair(5, Hex(nextHandle));
  d.Pair(9, "$INSUNITS");
  d.Pair(70, 4);
  d.Pair(9, "$MEASUREMENT");
  d.Pair(70, 1);
  d.Pair(0, "ENDSEC");
}

// Has to be the first call in each pass, so that both passes give the same fixed handles:
// vportTable is 0x20 and groupDictionary is 0x2C.
Handles FixedHandles(Dxf& d) {
  Handles h{};
  unsigned* fixed[] = {&h.vportTable,       &h.ltypeTable, &h.layerTable, &h.styleTable,
                       &h.viewTable,        &h.ucsTable,   &h.appidTable, &h.dimstyleTable,
                       &h.blockRecordTable, &h.modelSpace, &h.paperSpace, &h.rootDictionary,
                       &h.groupDictionary};
  for (unsigned* handle : fixed)
    *handle = d.NewHandle();
  return h;
}

} // namespace

void DxfWriter::WriteTo(const Drawing& drawing, ByteSink& sink) const {
  // The header names the next free handle: a pass that only counts them
  // (every entity takes one) finds it before the first byte is written.
  Dxf count(nullptr);
  const Handles counted = FixedHandles(count);
  Tables(count, counted, drawing.layers);
  Blocks(count, counted);
  Entities(count, counted, drawing);

  // A new Dxf starts its counter again at 0x20. Header takes no handle, so the writing pass gives
  // out the same handles that were counted.
  Dxf d(&sink);
  // For an empty drawing with the four default layers: 13 fixed handles, 11 table records and 4
  // block markers, so this writes 3C.
  Header(d, count.NextHandle());
  const Handles h = FixedHandles(d);
  Tables(d, h, drawing.layers);
  Blocks(d, h);
  Entities(d, h, drawing);
  Objects(d, h);
  // Closes the file after the OBJECTS section.
  d.Pair(0, "EOF");
}

} // namespace velkori::vec
