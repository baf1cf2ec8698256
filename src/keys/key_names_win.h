#pragma once
// The words of the keys' names from the STRINGTABLE, for the length of a
// call: BuildKeyName(modifiers, vk, UserKeyWords().words(), ...).
#include "common/user_text_win.h"
#include "keys/key_names.h"

class UserKeyWords {
public:
    UserKeyWords();
    UserKeyWords(const UserKeyWords&) = delete;
    UserKeyWords& operator=(const UserKeyWords&) = delete;
    const KeyWords& words() const { return words_; }

private:
    UserText ctrl_, win_, alt_, shift_, num_, numDel_, left_, up_, right_, down_;
    KeyWords words_;
};
