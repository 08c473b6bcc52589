/*
 * Defines the one global Module1Record; its fields start at their member initialisers.
 */
#include "app/Module1.h"

Module1Record Module1;
