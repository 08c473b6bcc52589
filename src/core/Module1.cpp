// Names as in docs/GLOSSARY.md.
#include "core/Module1.h"

Module1Record Module1;
