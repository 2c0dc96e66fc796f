#pragma once
// The settings file: a sectioned "key=value" text file read and written with the rules
// of classic profile files (section and key names compared without regard to case,
// values trimmed, at most 999 characters, the file created on the first write, other
// lines and comments kept as they are).
#include <optional>
#include <string>

class clsIni {
public:
    const std::string& FileName() const { return fileName_; }
    void FileName(const std::string& v);
    const std::string& ApplicationKey() const { return applicationKey_; }
    void ApplicationKey(const std::string& v);

    // The value of Key in section ApplicationKey, or Default when absent; an empty
    // stored value reads as empty. Control characters are dropped, blanks trimmed.
    std::string GetValue(const std::string& Key, const std::string& Default) const;
    // Writes Value under Key; false when the file could not be written (it is then
    // left exactly as it was).
    bool SetValue(const std::string& Key, const std::string& Value);
    // Removes Key from section ApplicationKey.
    bool DeleteValue(const std::string& Key);
    // Whether the last of these calls found the file kept by another process past the wait
    // (it was saving it): a value then read as its default, nothing was written.
    bool Occupato() const { return occupato_; }

private:
    bool Scrivi(const std::string& Key, const std::optional<std::string>& Value);
    static std::string CleanString(const std::string& testo);

    std::string fileName_;
    std::string applicationKey_;
    mutable bool occupato_ = false;
};
