// This library has no run-time classes; the call keeps the pattern of the
// others.
void RegisterPlatformDataClasses()
{
}
