#pragma once
// ISaveData: the contract of a save record kept by a DataStrategy<T>.
//   InitData       fills a brand-new record (nothing stored, or the stored text unreadable);
//   AfterLoadData  runs after every load, of a new record or of one read back;
//   BeforeSave     runs before every save, so values it refreshes are the ones written.
// A record kind can be made without arguments and lists its stored members in a static
// SaveMembers() (see DataStrategyText.h).

class ISaveData {
public:
    virtual ~ISaveData() = default;
    virtual void InitData() = 0;
    virtual void AfterLoadData() = 0;
    virtual void BeforeSave() = 0;
};
