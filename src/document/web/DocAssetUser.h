#pragma once

class DocAsset;

// What uses a document asset and wants to hear when its content changes.
class DocAssetUser
{
public:
    virtual ~DocAssetUser() = default;
    virtual void OnDocAssetChanged(DocAsset* asset) { (void)asset; }
};
