#pragma once
// Names as in docs/GLOSSARY.md.
#include <memory>

class CGContextMBS;

namespace DrawCode {
// Lays out Module1.TheText at the size chosen in the Setup window and
// draws its first line into `context`, centred in `width` when it fits.
void Draw(const std::shared_ptr<CGContextMBS>& context, double width, double height);
}  // namespace DrawCode
