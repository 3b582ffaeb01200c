#pragma once
// The geometry path's one reader of coordinate files: Selig order either
// way round and Lednicer order, with or without a name line, in chord units
// or percent (told by the numbers), with decimal points or commas, of any
// length; every section brought to its chord line. Whatever cannot be read
// right is refused with an AirfoilError naming the file and the line.
#include "airfoil/Airfoil.h"

#include <string>
#include <string_view>

namespace velkori::airfoil {

// Bytes of a coordinate file; without a name line the name is fileName's
// (without folder and extension). Messages start with who (the file name
// when empty) and ": ".
Airfoil ReadAirfoilText(std::string_view bytes, const std::string& fileName,
                        const std::string& who = {});

// Reads the file; raises InOutError "WHO: Datei nicht gefunden" and the like
// when it cannot be read.
Airfoil ReadAirfoilFile(const std::string& path, const std::string& who = {});

// The file name without its folder and extension.
std::string NameFromFileName(const std::string& fileName);

} // namespace velkori::airfoil
