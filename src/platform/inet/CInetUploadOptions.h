#pragma once

// What the publish dialog asks of an upload. Incremental upload and
// deleting unused files take effect only in an unattended upload, and
// checking the server's files only in an incremental one.
struct CInetUploadOptions
{
    bool unattended = false;
    bool incremental = false;
    bool deleteUnusedFiles = false;
    bool checkRemoteFiles = false;
};
