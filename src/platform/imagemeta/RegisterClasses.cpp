// Adds this library's run-time classes to the by-name registry; it has
// none that are stored by class.
void RegisterPlatformImagemetaClasses()
{
}
