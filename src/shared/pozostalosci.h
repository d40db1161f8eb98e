// What rewrites killed half-way leave behind: a temp.tmp of a deletion and
// the settings file's new copies (its name, a dot and six letters or
// digits). They are removed when the program starts, beside the data files
// and beside the targets of data files that are links; only regular files
// with exactly those names go. A temp.tmp stays while another copy of the
// program holds the record file's lock, since its deletion is running.
#pragma once

void usunPozostalosci();
